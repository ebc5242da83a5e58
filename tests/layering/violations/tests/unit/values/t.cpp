// Fixture: a unit test of values that includes a header of vars.
#include <gtest/gtest.h>

#include "values/v.h"
#include "vars/a.h"
