#pragma once

#include "engine/object/Object.h"
#include "engine/render/Bitmap.h"

#include <unordered_map>
#include <utility>

namespace Engine {

/// Owns one OpenGL object.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, Sampler };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~GlName();

    operator unsigned() const { return m_name; }

private:
    Kind m_kind = Kind::Buffer;
    unsigned m_name = 0;
};

/// The texture units, named like the shaders' samplers.
enum class Unit { Picture, Occlusion, Bloom, SceneryShadow, ActorShadow, DistantShadow };

class GpuTexture {
public:
    enum class Format { Color, Depth, Shadow };

    GpuTexture() = default;
    GpuTexture(IVec2 size, Format format, int levels = 1);
    /// With mipmaps.
    explicit GpuTexture(const Bitmap& bitmap);

    void Write(IVec2 corner, const Bitmap& bitmap);
    void Bind(Unit unit) const;
    unsigned Id() const { return m_name; }

private:
    GlName m_name;
};

/// Something to draw into.
class GpuTarget {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled, Shadow };

    /// Allocates anew only when the size has changed. A target keeps the kind that it was first given.
    GpuTarget& Require(IVec2 size, Kind kind);

    /// Makes it the one drawn into, all of it.
    void Bind() const;
    /// Stretches the colour over a framebuffer; 0 is the window's.
    void CopyTo(unsigned framebuffer, IVec2 size) const;
    void ResolveInto(const GpuTarget& other, bool withDepth) const;
    Bitmap Read() const;

    IVec2 Size() const { return m_size; }
    const GpuTexture& ColorTexture() const { return m_color; }
    const GpuTexture& DepthTexture() const { return m_depth; }

private:
    IVec2 m_size;
    GlName m_framebuffer;
    GpuTexture m_color;
    GpuTexture m_depth;
    std::array<GlName, 2> m_sampleBuffers;
};

/// The GPU's copies of objects: made when first drawn, remade when the revision moves on, dropped with the object.
template <class Copy>
class GpuCache {
public:
    template <class Make>
    Copy& Get(const Object& original, int revision, Make make) {
        auto found = m_entries.find(original.InstanceId());
        if (found == m_entries.end() || found->second.revision != revision)
            found =
                m_entries.insert_or_assign(original.InstanceId(), Entry{original.GetHandle(), revision, make()}).first;
        return found->second.copy;
    }

    Copy& Put(const Object& original, int revision, Copy copy) {
        return m_entries.insert_or_assign(original.InstanceId(), Entry{original.GetHandle(), revision, std::move(copy)})
            .first->second.copy;
    }

    /// The copy made last, whatever its revision, or none.
    Copy* Latest(const Object& original) {
        const auto found = m_entries.find(original.InstanceId());
        return found == m_entries.end() ? nullptr : &found->second.copy;
    }
    bool IsCurrent(const Object& original, int revision) const {
        const auto found = m_entries.find(original.InstanceId());
        return found != m_entries.end() && found->second.revision == revision;
    }

    void DropUnused() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    }

private:
    struct Entry {
        Handle original;
        int revision;
        Copy copy;
    };
    std::unordered_map<int, Entry> m_entries;
};

}
