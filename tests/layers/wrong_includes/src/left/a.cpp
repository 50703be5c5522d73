#include "a.h"
#include "low/grid.h"
#include "right/b.h"
  #  include "low/base.h"
