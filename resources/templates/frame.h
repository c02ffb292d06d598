// MainFrm.h : interface of the CMainFrame class
//
/////////////////////////////////////////////////////////////////////////////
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

class CMainFrame : public CUIWnd
{
public:
	CMainFrame();
	virtual ~CMainFrame();

$$IF(VERBOSE)
	// The window of the skin file that this frame shows.
$$ENDIF
	enum { IDD = IDW_MAIN };

$$IF(PROJECT_VC60)
// Overrides
	// ClassWizard generated virtual function overrides
	//{{AFX_VIRTUAL(CMainFrame)
	//}}AFX_VIRTUAL

$$ENDIF //PROJECT_VC60
// Generated message map functions
protected:
$$IF(PROJECT_VC60)
	//{{AFX_MSG(CMainFrame)
$$ENDIF //PROJECT_VC60
	afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
	afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
	afx_msg void OnBtnMin();
	afx_msg void OnChkMax();
	afx_msg void OnBtnClose();
$$IF(PROJECT_VC60)
	//}}AFX_MSG
$$ENDIF //PROJECT_VC60
	DECLARE_MESSAGE_MAP()
};
$$IF(PROJECT_VC60)

/////////////////////////////////////////////////////////////////////////////

//{{AFX_INSERT_LOCATION}}
// $$INSERT_LOCATION_COMMENT$$

#endif // !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)
$$ENDIF //PROJECT_VC60
