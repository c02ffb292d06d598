; CLW file contains information for the MFC ClassWizard

[General Info]
Version=1
LastClass=CMainFrame
LastTemplate=generic CWnd
NewFileInclude1=#include "stdafx.h"
NewFileInclude2=#include "$$root$$.h"
LastPage=0

ClassCount=2
Class1=$$APP_CLASS$$
Class2=CMainFrame

ResourceCount=0

[CLS:$$APP_CLASS$$]
Type=0
BaseClass=CWinApp
HeaderFile=$$root$$.h
ImplementationFile=$$root$$.cpp
Filter=N
LastObject=$$APP_CLASS$$

[CLS:CMainFrame]
Type=0
BaseClass=CUIWnd
HeaderFile=MainFrm.h
ImplementationFile=MainFrm.cpp
Filter=W
LastObject=CMainFrame

