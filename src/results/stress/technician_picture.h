#pragma once
// The technician's picture is the kit's, shared by the result forms.
#include "results/framework/technician_picture.h"
