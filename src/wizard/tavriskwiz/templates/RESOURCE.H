//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by $$root$$.rc
//
$$IF(SOCKETSEX)
#define IDP_SOCKETS_INIT_FAILED         104
$$ENDIF
#define IDR_MAINFRAME                   128

// Next default values for new objects
// 
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        129
#define _APS_NEXT_COMMAND_VALUE         32771
#define _APS_NEXT_CONTROL_VALUE         1000
#define _APS_NEXT_SYMED_VALUE           105
#endif
#endif
