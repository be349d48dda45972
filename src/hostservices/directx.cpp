#include "hostservices/directx.h"

#include <d3d9.h>
#include <dsound.h>

// These are the errors that creating a texture or a sound buffer, or resetting the device, can give.
const char* hostservices::directx_error_name(HRESULT result) {
    switch (result) {
        case E_FAIL: return "E_FAIL";
        case E_NOTIMPL: return "E_NOTIMPL";
        case E_NOINTERFACE: return "E_NOINTERFACE";
        case E_POINTER: return "E_POINTER";
        case E_INVALIDARG: return "E_INVALIDARG";
        case E_OUTOFMEMORY: return "E_OUTOFMEMORY";
        case E_ACCESSDENIED: return "E_ACCESSDENIED";
        case CLASS_E_NOAGGREGATION: return "CLASS_E_NOAGGREGATION";
        case D3DERR_DEVICELOST: return "D3DERR_DEVICELOST";
        case D3DERR_DEVICENOTRESET: return "D3DERR_DEVICENOTRESET";
        case D3DERR_DRIVERINTERNALERROR: return "D3DERR_DRIVERINTERNALERROR";
        case D3DERR_DRIVERINVALIDCALL: return "D3DERR_DRIVERINVALIDCALL";
        case D3DERR_INVALIDCALL: return "D3DERR_INVALIDCALL";
        case D3DERR_INVALIDDEVICE: return "D3DERR_INVALIDDEVICE";
        case D3DERR_NOTAVAILABLE: return "D3DERR_NOTAVAILABLE";
        case D3DERR_NOTFOUND: return "D3DERR_NOTFOUND";
        case D3DERR_OUTOFVIDEOMEMORY: return "D3DERR_OUTOFVIDEOMEMORY";
        case D3DERR_WRONGTEXTUREFORMAT: return "D3DERR_WRONGTEXTUREFORMAT";
        case DSERR_ALLOCATED: return "DSERR_ALLOCATED";
        case DSERR_BADFORMAT: return "DSERR_BADFORMAT";
        case DSERR_BUFFERLOST: return "DSERR_BUFFERLOST";
        case DSERR_BUFFERTOOSMALL: return "DSERR_BUFFERTOOSMALL";
        case DSERR_CONTROLUNAVAIL: return "DSERR_CONTROLUNAVAIL";
        case DSERR_DS8_REQUIRED: return "DSERR_DS8_REQUIRED";
        case DSERR_INVALIDCALL: return "DSERR_INVALIDCALL";
        case DSERR_NODRIVER: return "DSERR_NODRIVER";
        case DSERR_OTHERAPPHASPRIO: return "DSERR_OTHERAPPHASPRIO";
        case DSERR_PRIOLEVELNEEDED: return "DSERR_PRIOLEVELNEEDED";
        case DSERR_UNINITIALIZED: return "DSERR_UNINITIALIZED";
        default: return "Unknown";
    }
}
