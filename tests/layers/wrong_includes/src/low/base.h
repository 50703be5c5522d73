#pragma once
#include "low/grid.h"
#include <top/t.h>
#include <cstdint>
#include <grid.h>
#include <top>
