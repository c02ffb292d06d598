// $$root$$.r : resources of the application for the Macintosh
//

#include "mrc\types.r"
#include "mrc\balloons.r"
#include "afxaete.r"

/////////////////////////////////////////////////////////////////////////////
// The version of the application

resource 'vers' (1, purgeable)
{
	0x01, 0x00, release, 0x00, verUS, "1.0", "$$root$$ 1.0"
};
