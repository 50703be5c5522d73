#pragma once
#include <vector>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
  # include  <low/base.h>
