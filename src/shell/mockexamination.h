#pragma once

#include "pageset.h"

// The subject's mock examination pages, leaving to the paper chooser and quitting to the
// examination's subject choice.
PageSet mockExaminationPages(Subject subject);
