/*
 * Makes, fills and frees OpenGL textures and render targets, all of which needs a current context.
 * GlName ties an object's life to a C++ value, textures hold one, and targets combine a
 * framebuffer with the textures or sample buffers attached to it. Many calls here leave their
 * texture or framebuffer bound, and several later steps rely on that.
 */
#include "engine/render/gl/Resources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <bit>

namespace Engine {

GlName::GlName(Kind kind) : m_kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    case Kind::Sampler: glGenSamplers(1, &m_name); break;
    }
}

// Moving swaps names, so assigning a fresh GlName hands the old object to the temporary, which
// deletes it here. A name of 0 owns nothing.
GlName::~GlName() {
    if (m_name == 0) return;
    switch (m_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
    case Kind::Texture: glDeleteTextures(1, &m_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
    case Kind::Program: glDeleteProgram(m_name); break;
    case Kind::Sampler: glDeleteSamplers(1, &m_name); break;
    }
}

GpuTexture::GpuTexture(IVec2 size, Format format, int levels) : m_name(GlName::Kind::Texture) {
    // In the order of Format, whose value is the index.
    constexpr std::array<GLenum, 3> STORAGE{GL_RGBA8, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT16};
    // OpenGL ES cannot filter plain depth values linearly; the texture would count as incomplete.
    // Shadow may ask for it because it compares first and blends the results.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    // Takes over the Picture unit, so a texture made between binding a picture and drawing would
    // displace that picture.
    Bind(Unit::Picture);
    glTexStorage2D(GL_TEXTURE_2D, levels, STORAGE[size_t(format)], size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Shadow) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // Where a pixel covers more than a texel, filtering the four nearest texels shows no better than the nearest.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
}

// Has levels down to a single texel: a longer side of 300 has a bit width of 9, for 300, 150, 75,
// 37, 18, 9, 4, 2 and 1. An empty bitmap still gets one texel of storage.
GpuTexture::GpuTexture(const Bitmap& bitmap)
    : GpuTexture(glm::max(IVec2(bitmap.Width(), bitmap.Height()), 1), Format::Color,
                 int(std::bit_width(unsigned(std::max({bitmap.Width(), bitmap.Height(), 1}))))) {
    Write({0, 0}, bitmap);
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Changes the full-size level alone; smaller levels keep their old content until mipmaps are
// generated again. The texture stays bound, which the bitmap constructor needs for that.
void GpuTexture::Write(IVec2 corner, const Bitmap& bitmap) {
    Bind(Unit::Picture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels().data());
}

void GpuTexture::Bind(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, m_name);
}

GpuTarget& GpuTarget::Require(IVec2 size, Kind kind) {
    // Halving a tiny picture can give 0, which cannot be drawn into.
    size = glm::max(size, 1);
    if (size == m_size) return *this;
    m_size = size;
    m_framebuffer = GlName(GlName::Kind::Framebuffer);
    // The attachments below go to the bound framebuffer. It is still bound on return, whereas the
    // early return above binds nothing.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);

    const auto attachTexture = [&](GLenum attachment, GpuTexture::Format format) {
        GpuTexture texture(size, format);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
        return texture;
    };
    const auto attachSamples = [&](GLenum attachment, GLenum storage) {
        constexpr int SAMPLES = 4;
        GlName buffer(GlName::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    };
    switch (kind) {
    case Kind::ColorAndDepth: m_depth = attachTexture(GL_DEPTH_ATTACHMENT, GpuTexture::Format::Depth); [[fallthrough]];
    case Kind::Color: m_color = attachTexture(GL_COLOR_ATTACHMENT0, GpuTexture::Format::Color); break;
    case Kind::Shadow: m_depth = attachTexture(GL_DEPTH_ATTACHMENT, GpuTexture::Format::Shadow); break;
    case Kind::Multisampled:
        // These formats equal those of the colour and depth textures, as resolving samples into
        // another framebuffer requires.
        m_sampleBuffers = {attachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8),
                           attachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24)};
        break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} by {} pixels.", size.x, size.y));
    return *this;
}

void GpuTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void GpuTarget::CopyTo(unsigned framebuffer, IVec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == m_size ? GL_NEAREST : GL_LINEAR);
}

// Samples can only be resolved between equal rectangles, so the other target must be of this size.
// The depth copy relies on the two framebuffers that CopyTo has left bound, and depth allows no
// filter but nearest.
void GpuTarget::ResolveInto(const GpuTarget& other, bool withDepth) const {
    CopyTo(other.m_framebuffer, m_size);
    if (withDepth)
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Bitmap GpuTarget::Read() const {
    Bitmap bitmap(m_size.x, m_size.y);
    Bind();
    // OpenGL delivers the bottom row first, and the bitmap keeps that order.
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Rgba8& pixel : bitmap.Pixels()) pixel.a = 255;
    return bitmap;
}

}
