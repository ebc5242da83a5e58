// Fixture: a folder its DEPS name, and one they do not.
#pragma once
#include "values/v.h"
#include "vars/a.h"
