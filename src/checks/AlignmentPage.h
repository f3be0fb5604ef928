// AlignmentPage: the printer alignment page of the check setup page: the picture of one check band.
#pragma once

#include "print/PageScene.h"
#include "print/PrintInfo.h"

// A page of the printable area with the image "zalignment.png" of the
// resources hanging from its top-left corner, 8.5 by 3.5 inches (a check band),
// where an inch is the paper's width / 11: printed on landscape letter paper,
// 612 by 252 points.
PageScene makeAlignmentPage(const PrintInfo &info);
