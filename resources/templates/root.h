// $$root$$.h : main header file for the $$ROOT$$ application
//
$$IF(PROJECT_VC60)

#if !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)
#define $$FILE_NAME_SYMBOL$$_INCLUDED_

#if _MSC_VER > 1000
#pragma once
#endif // _MSC_VER > 1000
$$ENDIF //PROJECT_VC60
$$IF(PROJECT_VC71||PROJECT_VC80||PROJECT_VC90)

#pragma once
$$ENDIF

#ifndef __AFXWIN_H__
	#error include 'stdafx.h' before including this file for PCH
#endif

#include "resource.h"		// main symbols
#include "Bin/Skins/$$root$$/Resource.h"	// ids of the skin's windows and controls
$$IF(USEGDIPLUS)
#include <gdiplus.h>
$$ENDIF

class CMainFrame;

/////////////////////////////////////////////////////////////////////////////
// $$APP_CLASS$$:
// See $$root$$.cpp for the implementation of this class
//

class $$APP_CLASS$$ : public CWinApp
{
public:
	$$APP_CLASS$$();

// Overrides
$$IF(PROJECT_VC60)
	// ClassWizard generated virtual function overrides
	//{{AFX_VIRTUAL($$APP_CLASS$$)
	public:
	virtual BOOL InitInstance();
	virtual int ExitInstance();
	//}}AFX_VIRTUAL
$$ENDIF //PROJECT_VC60
$$IF(PROJECT_VC71||PROJECT_VC80||PROJECT_VC90)
public:
	virtual BOOL InitInstance();
	virtual int ExitInstance();
$$ENDIF

// Implementation
protected:
$$IF(VERBOSE)
	// The skinned main window; owned here and deleted in ExitInstance.
$$ENDIF
	CMainFrame* m_pMainFrame;
$$IF(USEGDIPLUS)
	ULONG_PTR m_gdiplusToken;
$$ENDIF

public:
$$IF(PROJECT_VC60)
	//{{AFX_MSG($$APP_CLASS$$)
$$IF(VERBOSE)
		// NOTE - the ClassWizard will add and remove member functions here.
		//    DO NOT EDIT what you see in these blocks of generated code !
$$ENDIF
	//}}AFX_MSG
$$ENDIF //PROJECT_VC60
	DECLARE_MESSAGE_MAP()
};

extern $$APP_CLASS$$ theApp;
$$IF(PROJECT_VC60)

/////////////////////////////////////////////////////////////////////////////

//{{AFX_INSERT_LOCATION}}
// $$INSERT_LOCATION_COMMENT$$

#endif // !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)
$$ENDIF //PROJECT_VC60
