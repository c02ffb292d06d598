// MainFrm.cpp : implementation of the CMainFrame class
//

#include "stdafx.h"
#include "$$root$$.h"
#include "MainFrm.h"
$$IF(PROJECT_VC60)

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif
$$ENDIF //PROJECT_VC60
$$IF(PROJECT_VC71||PROJECT_VC80||PROJECT_VC90)

#ifdef _DEBUG
#define new DEBUG_NEW
#endif
$$ENDIF

/////////////////////////////////////////////////////////////////////////////
// CMainFrame

BEGIN_MESSAGE_MAP(CMainFrame, CUIWnd)
$$IF(PROJECT_VC60)
	//{{AFX_MSG_MAP(CMainFrame)
	ON_WM_CREATE()
	ON_WM_LBUTTONDOWN()
	ON_BN_CLICKED(IDC_BTN_MIN, OnBtnMin)
	ON_BN_CLICKED(IDC_CHK_MAX, OnChkMax)
	ON_BN_CLICKED(IDC_BTN_CLOSE, OnBtnClose)
	//}}AFX_MSG_MAP
$$ENDIF //PROJECT_VC60
$$IF(PROJECT_VC71||PROJECT_VC80||PROJECT_VC90)
	ON_WM_CREATE()
	ON_WM_LBUTTONDOWN()
	ON_BN_CLICKED(IDC_BTN_MIN, &CMainFrame::OnBtnMin)
	ON_BN_CLICKED(IDC_CHK_MAX, &CMainFrame::OnChkMax)
	ON_BN_CLICKED(IDC_BTN_CLOSE, &CMainFrame::OnBtnClose)
$$ENDIF
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CMainFrame construction/destruction

CMainFrame::CMainFrame()
{
$$IF(VERBOSE)
	// Tell the skin library which window of the skin file this frame is.
$$ENDIF
	WindowID(IDD);
}

CMainFrame::~CMainFrame()
{
}

/////////////////////////////////////////////////////////////////////////////
// CMainFrame message handlers

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
	if (CUIWnd::OnCreate(lpCreateStruct) == -1)
		return -1;

$$IF(VERBOSE)
	// TODO: Add your specialized creation code here
$$ENDIF
	CenterWindow();

	return 0;
}

void CMainFrame::OnLButtonDown(UINT nFlags, CPoint point)
{
$$IF(VERBOSE)
	// The skinned window has no caption of its own: a press anywhere on it
	// drags the window as a press on a caption would.
$$ENDIF
	if (!IsZoomed() && !IsIconic())
	{
		CPoint ptScreen = point;
		ClientToScreen(&ptScreen);
		PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
	}

	CUIWnd::OnLButtonDown(nFlags, point);
}

void CMainFrame::OnBtnMin()
{
	ShowWindow(SW_MINIMIZE);
}

void CMainFrame::OnChkMax()
{
	if (IsZoomed())
		ShowWindow(SW_RESTORE);
	else if (!IsIconic())
		ShowWindow(SW_MAXIMIZE);
}

void CMainFrame::OnBtnClose()
{
	PostMessage(WM_CLOSE);
}
