; CLW file contains information for the MFC ClassWizard

[General Info]
Version=1
LastClass=$$FRAME_CLASS$$
LastTemplate=generic CWnd
NewFileInclude1=#include "stdafx.h"
NewFileInclude2=#include "$$root$$.h"
LastPage=0

ClassCount=2
Class1=$$APP_CLASS$$
Class2=$$FRAME_CLASS$$

ResourceCount=0

[CLS:$$APP_CLASS$$]
Type=0
BaseClass=$$APP_BASE_CLASS$$
HeaderFile=$$root$$.h
ImplementationFile=$$root$$.cpp
Filter=N
LastObject=$$APP_CLASS$$

[CLS:$$FRAME_CLASS$$]
Type=0
BaseClass=CUIWnd
HeaderFile=$$frame_hfile$$.h
ImplementationFile=$$frame_ifile$$.cpp
Filter=W
LastObject=$$FRAME_CLASS$$

