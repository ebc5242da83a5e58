// Fixture: a header that includes nothing.
#pragma once
