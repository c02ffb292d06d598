// $$frame_ifile$$.cpp : implementation of the $$FRAME_CLASS$$ class
//

#include "stdafx.h"
#include "$$root$$.h"
#include "$$frame_hfile$$.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

/////////////////////////////////////////////////////////////////////////////
// $$FRAME_CLASS$$

BEGIN_MESSAGE_MAP($$FRAME_CLASS$$, CUIWnd)
	//{{AFX_MSG_MAP($$FRAME_CLASS$$)
	ON_WM_CREATE()
	ON_WM_LBUTTONDOWN()
	ON_BN_CLICKED(IDC_BTN_MIN, OnBtnMin)
	ON_BN_CLICKED(IDC_CHK_MAX, OnChkMax)
	ON_BN_CLICKED(IDC_BTN_CLOSE, OnBtnClose)
	//}}AFX_MSG_MAP
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// $$FRAME_CLASS$$ construction/destruction

$$FRAME_CLASS$$::$$FRAME_CLASS$$()
{
$$IF(VERBOSE)
	// Tell the skin library which window of the skin file this frame is.
$$ENDIF
	WindowID(IDD);
}

$$FRAME_CLASS$$::~$$FRAME_CLASS$$()
{
}

/////////////////////////////////////////////////////////////////////////////
// $$FRAME_CLASS$$ message handlers

int $$FRAME_CLASS$$::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
	if (CUIWnd::OnCreate(lpCreateStruct) == -1)
		return -1;

$$IF(VERBOSE)
	// TODO: Add your specialized creation code here
$$ENDIF
	CenterWindow();

	return 0;
}

void $$FRAME_CLASS$$::OnLButtonDown(UINT nFlags, CPoint point)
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

void $$FRAME_CLASS$$::OnBtnMin()
{
	ShowWindow(SW_MINIMIZE);
}

void $$FRAME_CLASS$$::OnChkMax()
{
	if (IsZoomed())
		ShowWindow(SW_RESTORE);
	else if (!IsIconic())
		ShowWindow(SW_MAXIMIZE);
}

void $$FRAME_CLASS$$::OnBtnClose()
{
	PostMessage(WM_CLOSE);
}
