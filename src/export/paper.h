#pragma once

#include "export/rules/sheetlayout.h"

// The paper of the user's locale: Letter where the locale's paper is Letter
// (LC_PAPER, or the US measurement system where the C library does not
// say), A4 everywhere else.
Paper localePaper();
