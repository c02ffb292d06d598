// stdafx.h : include file for standard system include files,
//  or project specific include files that are used frequently, but
//      are changed infrequently
//

#if !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)
#define $$FILE_NAME_SYMBOL$$_INCLUDED_

#if _MSC_VER > 1000
#pragma once
#endif // _MSC_VER > 1000

#define VC_EXTRALEAN		// Exclude rarely-used stuff from Windows headers

#include <afxwin.h>         // MFC core and standard components
#include <afxext.h>         // MFC extensions
$$IF(OLECTLEX)
#include <afxdisp.h>        // MFC Automation classes
$$ENDIF
$$IF(DBEX)
#include <afxdb.h>			// MFC ODBC database classes
#include <afxdao.h>			// MFC DAO database classes
$$ENDIF
#include <afxdtctl.h>		// MFC support for Internet Explorer 4 Common Controls
#ifndef _AFX_NO_AFXCMN_SUPPORT
#include <afxcmn.h>			// MFC support for Windows Common Controls
#endif // _AFX_NO_AFXCMN_SUPPORT
$$IF(SOCKETSEX)
#include <afxsock.h>		// MFC socket extensions
$$ENDIF
$$IF(ATL_SUPPORT)

#include <atlbase.h>
extern CComModule _Module;
#include <atlcom.h>
$$ENDIF
$$IF(OLEDB)
#include <atldbcli.h>
$$ENDIF

#include "Tavrisk.h"
using namespace Tavrisk;

//{{AFX_INSERT_LOCATION}}
// $$INSERT_LOCATION_COMMENT$$

#endif // !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)
