#pragma once
#include "../top/t.h"
#include "low/grid.h"
#include <left/a.h>
#include <low/../top/t.h>
#include <low/grid.h>
