#pragma once
#include "low/grid.h"
