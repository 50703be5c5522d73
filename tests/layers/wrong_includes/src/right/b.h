#pragma once
#include "../top/t.h"
#include "low/grid.h"
