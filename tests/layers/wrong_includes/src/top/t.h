#pragma once
#include "left/a.h"
#include "low/base.h"
#include "right/b.h"
#include "not/there.h"
