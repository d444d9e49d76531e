#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/RendererChooser.h"

using brimble::engine::sdl::RendererChooser;

namespace {

// OpenGL renderer strings as Mesa, Google and Microsoft report them: those that draw on the
// CPU count as no GPU.
TEST(RendererChooserTest, OpenGlThatDrawsOnTheCpuCountsAsNoGpu) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RendererChooser::IsSoftwareOpenGl(c.glRenderer), c.software) << c.glRenderer;
}

// Only a driver whose windows have a surface of their own may skip OpenGL for presenting:
// offscreen and dummy have none, and the software renderer would have nothing to draw into.
TEST(RendererChooserTest, SharedMemoryPresentOnlyWhereTheWindowHasASurface) {
    EXPECT_TRUE(RendererChooser::HasOwnWindowSurface("x11"));
    for (const char* driver : {"offscreen", "dummy", "wayland", "kmsdrm", ""})
        EXPECT_FALSE(RendererChooser::HasOwnWindowSurface(driver)) << driver;
}

}  // namespace
