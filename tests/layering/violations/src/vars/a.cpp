// Fixture: its own header, and one of a folder above it.
#include "vars/a.h"
#include "frontend/f.h"
