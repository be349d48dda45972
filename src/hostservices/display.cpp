#include "hostservices/display.h"

#include <d3d9.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "hostservices/directx.h"
#include "hostservices/gdi_object.h"
#include "hostservices/pixel_font.h"
#include "hostservices/settings.h"

using namespace hostservices;

namespace {

constexpr UINT SDK_VERSION = 31;
constexpr int BACK_BUFFER_COUNT = 2;
constexpr int TEXTURE_WIDTH = 1024;
constexpr int TEXTURE_HEIGHT = 256;
constexpr int FONT_HEIGHT = 10;

constexpr D3DCOLOR BLACK = 0xFF000000;
constexpr D3DCOLOR WHITE = 0xFFFFFFFF;
constexpr D3DCOLOR BLUE = 0xFF0000FF;

struct QuadVertex {
    static constexpr DWORD FORMAT = D3DFVF_XYZRHW | D3DFVF_TEX1;
    float x, y, z, rhw;
    float u, v;
};

struct TextPoint {
    static constexpr DWORD FORMAT = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;
    float x, y, z, rhw;
    D3DCOLOR colour;
};

// The whole texture at twice its size, so most of it lies off the screen.
constexpr float QUAD_RIGHT = 2 * TEXTURE_WIDTH - 1;
constexpr float QUAD_BOTTOM = 2 * TEXTURE_HEIGHT - 1;
constexpr std::array<QuadVertex, 4> QUAD = {{
    {0, 0, 1, 1, 0, 0},
    {QUAD_RIGHT, 0, 1, 1, 1, 0},
    {QUAD_RIGHT, QUAD_BOTTOM, 1, 1, 1, 1},
    {0, QUAD_BOTTOM, 1, 1, 0, 1},
}};

ComPtr<IDirect3D9> d3d;
ComPtr<IDirect3DDevice9> d3d_device;
ComPtr<IDirect3DTexture9> frame_texture;
ComPtr<IDirect3DVertexBuffer9> frame_quad;
PixelFont text_font;
std::vector<TextPoint> frame_text;  // All that has been written over the last frame.
bool cursor_hidden = false;

D3DFORMAT desktop_format() {
    D3DDISPLAYMODE mode{};
    require(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode),
            "Direct3D error: IDirect3D9_GetAdapterDisplayMode failed.\n");
    return mode.Format;
}

D3DPRESENT_PARAMETERS present_parameters(HWND window, int width, int height) {
    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = width;
    parameters.BackBufferHeight = height;
    parameters.BackBufferFormat = desktop_format();
    parameters.BackBufferCount = BACK_BUFFER_COUNT;
    parameters.SwapEffect = D3DSWAPEFFECT_FLIP;
    parameters.hDeviceWindow = window;
    parameters.Windowed = TRUE;
    parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;  // The application paces the frames.
    return parameters;
}

void create_device(HWND window, int width, int height) {
    d3d.Attach(Direct3DCreate9(SDK_VERSION));
    if (!d3d) win_fatal_error("Direct3D error: Direct3DCreate9 failed.\n");
    D3DPRESENT_PARAMETERS parameters = present_parameters(window, width, height);
    D3DCAPS9 caps{};
    require(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps),
            "Direct3D error: IDirect3D9_GetDeviceCaps failed.\n");
    require(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                              &parameters, &d3d_device),
            "Direct3D error: IDirect3D9_CreateDevice failed.\n");
}

void clear_target(D3DCOLOR colour) { d3d_device->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 0, 0); }

void clear_swap_chain() {
    for (int buffer = 0; buffer <= BACK_BUFFER_COUNT; ++buffer) {
        clear_target(0);
        d3d_present();
    }
}

void create_font() {
    const GdiObject<HFONT> text_gdi_font(CreateFontA(FONT_HEIGHT, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                     DEFAULT_PITCH, "FixedSys"));
    if (!text_gdi_font) win_fatal_error("Direct3D error: Couldn't create font.\n");
    std::optional<PixelFont> font = pixel_font_create(text_gdi_font.get());
    if (!font) win_fatal_error("Direct3D error: D3DXCreateFont failed.\n");
    text_font = std::move(*font);
}

void clear_frame_texture() {
    uint32_t* bits = nullptr;
    int pitch = 0;
    d3d_lock_frame(bits, pitch);
    if (bits) std::fill_n(bits, pitch * TEXTURE_HEIGHT, 0);
    d3d_unlock_frame();
}

void d3d_create_resources() {
    const HRESULT result = d3d_device->CreateTexture(TEXTURE_WIDTH, TEXTURE_HEIGHT, 1, D3DUSAGE_DYNAMIC,
                                                     D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &frame_texture, nullptr);
    if (FAILED(result)) win_fatal_error("Direct3D error: D3DXCreateTexture failed. %s\n", directx_error_name(result));
    clear_frame_texture();
    require(d3d_device->CreateVertexBuffer(sizeof QUAD, D3DUSAGE_DYNAMIC, QuadVertex::FORMAT, D3DPOOL_DEFAULT,
                                           &frame_quad, nullptr),
            "Direct3D error: IDirect3DDevice9_CreateVertexBuffer failed.\n");
}

void release_resources() {
    frame_texture.Reset();
    frame_quad.Reset();
    frame_text.clear();
}

// Windows counts the calls, so each hiding must be undone exactly once.
void hide_cursor(bool hidden) {
    if (std::exchange(cursor_hidden, hidden) != hidden) ShowCursor(!hidden);
}

void write_quad() {
    void* vertices = nullptr;
    if (FAILED(frame_quad->Lock(0, 0, &vertices, D3DLOCK_DISCARD))) return;
    std::memcpy(vertices, QUAD.data(), sizeof QUAD);
    frame_quad->Unlock();
}

// The top row and the left column of pixels lie exactly on the texture's edge. Left to wrap round, filtering or mere
// rounding would take them from its far side.
void set_up_sampler() {
    const DWORD filter = settings.bilinear_filter ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    d3d_device->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
    d3d_device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
    d3d_device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    d3d_device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
}

void render_picture() {
    if (!frame_quad) return;
    write_quad();
    d3d_device->BeginScene();
    clear_target(BLUE);
    d3d_device->SetFVF(QuadVertex::FORMAT);
    d3d_device->SetStreamSource(0, frame_quad.Get(), 0, sizeof(QuadVertex));
    d3d_device->SetTexture(0, frame_texture.Get());
    set_up_sampler();
    d3d_device->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
    d3d_device->EndScene();
}

void add_text(std::string_view text, int x, int y, D3DCOLOR colour) {
    for (const unsigned char character : text) {
        const Glyph& glyph = text_font[character];
        for (const POINT pixel : glyph.pixels) {
            frame_text.push_back({static_cast<float>(x + pixel.x), static_cast<float>(y + pixel.y), 0, 1, colour});
        }
        x += glyph.width;
    }
}

void render_text() {
    if (!frame_quad || frame_text.empty()) return;
    d3d_device->BeginScene();
    d3d_device->SetFVF(TextPoint::FORMAT);
    d3d_device->SetTexture(0, nullptr);
    d3d_device->DrawPrimitiveUP(D3DPT_POINTLIST, frame_text.size(), frame_text.data(), sizeof(TextPoint));
    d3d_device->EndScene();
}

}  // namespace

void d3d_init(WindowHandle window, int width, int height) {
    create_device(window, width, height);
    clear_swap_chain();
    create_font();
    d3d_create_resources();
}

void d3d_shutdown() {
    release_resources();
    d3d_device.Reset();
    d3d.Reset();
    hide_cursor(false);
}

void d3d_reset(WindowHandle window, bool fullscreen) {
    if (!d3d_device) return;
    D3DPRESENT_PARAMETERS parameters = present_parameters(window, DISPLAY_WIDTH, DISPLAY_HEIGHT);
    parameters.Windowed = !fullscreen;
    if (!fullscreen) parameters.BackBufferFormat = D3DFMT_UNKNOWN;
    hide_cursor(fullscreen);

    release_resources();
    const HRESULT result = d3d_device->Reset(&parameters);
    if (FAILED(result)) {
        win_fatal_error("Direct3D error: IDirect3DDevice9_Reset failed. %s\n", directx_error_name(result));
    }
    d3d_create_resources();
}

void d3d_lock_frame(uint32_t*& bits, int& pitch) {
    bits = nullptr;
    pitch = 1;
    D3DLOCKED_RECT locked{};
    if (!frame_texture || FAILED(frame_texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD))) return;
    bits = static_cast<uint32_t*>(locked.pBits);
    pitch = locked.Pitch / int{sizeof *bits};
}

void d3d_unlock_frame() {
    if (frame_texture) frame_texture->UnlockRect(0);
}

void d3d_draw_frame() {
    frame_text.clear();
    render_picture();
}

void d3d_draw_text(const char* text, int x, int y) {
    add_text(text, x + 1, y + 1, BLACK);
    add_text(text, x, y, WHITE);
    render_text();
}

void d3d_present() {
    if (d3d_device) d3d_device->Present(nullptr, nullptr, nullptr, nullptr);
}

void d3d_repaint() {
    if (!frame_quad) return;  // A reset of the device makes the window paint while the resources are gone.
    render_picture();
    render_text();
    d3d_present();
}
