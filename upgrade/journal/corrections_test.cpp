#include "upgrade/journal/journal_fixture.h"
