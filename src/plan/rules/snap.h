#pragma once

// Snapping to the grid spacing g.
//
// The remainder works on whole numbers, as the program always has: v and g are
// first rounded (halves to the even neighbour) and the remainder of those has
// the sign of the rounded v. A negative g snaps like its absolute value. A
// spacing that rounds to 0 has no remainder to take: nothing snaps.
double snapRemainder(double v, double g);

// v less its remainder: whole positive values go down to a multiple of g,
// whole negative ones up towards zero, and a fraction of v is kept, so the
// result lands up to a half above or below a multiple of g.
double SnapDown(double v, double g);
