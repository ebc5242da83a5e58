// Fixture: a header of its own folder.
#pragma once
