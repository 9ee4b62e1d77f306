#pragma once

#include <GLES3/gl3.h>

namespace glimmora {

inline void bindTexture(int unit, GLenum target, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

/// Binds a texture on a unit that no shader reads, so that filling it disturbs nobody's bindings.
inline void bindForUpload(GLenum target, GLuint texture)
{
    constexpr int SPARE_UNIT = 15;
    bindTexture(SPARE_UNIT, target, texture);
}

/// Says how the bound texture is read.
inline void setTextureParameters(GLenum target, GLint minFilter, GLint wrap)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace glimmora
