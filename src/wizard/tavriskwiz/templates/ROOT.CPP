// $$root$$.cpp : Defines the class behaviors for the application.
//

#include "stdafx.h"
#include "$$root$$.h"
#include "$$frame_hfile$$.h"
$$IF(SOCKETSEX)
#include <afxsock.h>		// MFC socket extensions
$$ENDIF
$$IF(ATL_SUPPORT)
#include <initguid.h>
$$ENDIF

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif
$$IF(USEGDIPLUS)

#pragma comment(lib, "gdiplus.lib")
$$ENDIF

/////////////////////////////////////////////////////////////////////////////
// $$APP_CLASS$$

BEGIN_MESSAGE_MAP($$APP_CLASS$$, $$APP_BASE_CLASS$$)
	//{{AFX_MSG_MAP($$APP_CLASS$$)
$$IF(VERBOSE)
		// NOTE - the ClassWizard will add and remove mapping macros here.
		//    DO NOT EDIT what you see in these blocks of generated code!
$$ENDIF
	//}}AFX_MSG_MAP
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// $$APP_CLASS$$ construction

$$APP_CLASS$$::$$APP_CLASS$$()
{
	m_pMainFrame = NULL;
$$IF(USEGDIPLUS)
	m_gdiplusToken = 0;
$$ENDIF
$$IF(VERBOSE)
	// TODO: add construction code here,
	// Place all significant initialization in InitInstance
$$ENDIF
}

/////////////////////////////////////////////////////////////////////////////
// The one and only $$APP_CLASS$$ object

$$APP_CLASS$$ theApp;
$$IF(ATL_SUPPORT)

CComModule _Module;
$$ENDIF

/////////////////////////////////////////////////////////////////////////////
// $$APP_CLASS$$ initialization

BOOL $$APP_CLASS$$::InitInstance()
{
$$IF(SOCKETSEX)
	if (!AfxSocketInit())
	{
		AfxMessageBox(IDP_SOCKETS_INIT_FAILED);
		return FALSE;
	}

$$ENDIF
$$IF(OLECTLEX)
	AfxEnableControlContainer();

$$ENDIF
$$IF(ATL_SUPPORT)
	_Module.Init(NULL, m_hInstance);

$$ENDIF
$$IF(USEGDIPLUS)
$$IF(VERBOSE)
	// The skin library draws with GDI+; start it before the skin is loaded.
$$ENDIF
	Gdiplus::GdiplusStartupInput gdiplusStartupInput;
	Gdiplus::GdiplusStartup(&m_gdiplusToken, &gdiplusStartupInput, NULL);

$$ENDIF
$$IF(VERBOSE)
	// Standard initialization
	// If you are not using these features and wish to reduce the size
	//  of your final executable, you should remove from the following
	//  the specific initialization routines you do not need.

	// Change the registry key under which our settings are stored.
	// TODO: You should modify this string to be something appropriate
	// such as the name of your company or organization.
$$ENDIF
	SetRegistryKey(_T("Local AppWizard-Generated Applications"));

$$IF(VERBOSE)
	// Load the skin. The path is relative to the executable, which is built
	// into Bin, so the skin is found in Bin\skins\$$root$$.
$$ENDIF
	if (CUIMgr::SetUIPath(_T("Skins\\$$root$$\\the.ui")) != 0)
	{
		AfxMessageBox(_T("Failed to set the ui path or the ui path isn't exist!"));
		return FALSE;
	}

$$IF(VERBOSE)
	// Create the main window from the skin's window IDW_MAIN.
$$ENDIF
	m_pMainFrame = new $$FRAME_CLASS$$;
	if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME, WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX))
	{
		switch (m_pMainFrame->GetLastCreateError())
		{
		case E_LOADBMPB:
		case E_LOADBMPN:
		case E_LOADBMPH:
		case E_LOADBMPD:
		case E_LOADBMPS:
		case E_LOADBMPC:
			TRACE(_T("Failed to load background image\n"));
			break;
		case E_ATTACHBMPB:
		case E_ATTACHBMPN:
		case E_ATTACHBMPH:
		case E_ATTACHBMPD:
		case E_ATTACHBMPS:
		case E_ATTACHBMPC:
		case E_ADJUSTCHILD:
			TRACE(_T("Failed to attach bitmap to CBitmao object\n"));
			break;
		case E_CREATECHILD:
			TRACE(_T("Failed to create child windows\n"));
			break;
		default:
			break;
		}
		return FALSE;
	}

	m_pMainWnd = m_pMainFrame;
	m_pMainFrame->ShowWindow(SW_SHOW);
	m_pMainFrame->UpdateWindow();

	return TRUE;
}

int $$APP_CLASS$$::ExitInstance()
{
$$IF(VERBOSE)
	// The frame is not deleted by the framework: it is ours.
$$ENDIF
	m_pMainWnd = NULL;
	if (m_pMainFrame != NULL)
	{
		delete m_pMainFrame;
		m_pMainFrame = NULL;
	}

	CUIMgr::ReleaseSkin();
$$IF(ATL_SUPPORT)
	_Module.Term();
$$ENDIF
$$IF(USEGDIPLUS)

	if (m_gdiplusToken != 0)
	{
		Gdiplus::GdiplusShutdown(m_gdiplusToken);
		m_gdiplusToken = 0;
	}
$$ENDIF

	return $$APP_BASE_CLASS$$::ExitInstance();
}
