#pragma once
// Owning handles for GLib references, so no path forgets an unref or a free.
#include <memory>
#include <utility>

#include <glib-object.h>

namespace zarn::gtk {

struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object) g_object_unref(object);
    }
};

// Holds one reference; adopt() takes a reference the caller already owns.
template <class T>
class ObjectPtr {
public:
    ObjectPtr() = default;
    static ObjectPtr adopt(T* object) { return ObjectPtr(object); }
    T* get() const { return ptr_.get(); }
    explicit operator bool() const { return ptr_ != nullptr; }

private:
    explicit ObjectPtr(T* object) : ptr_(object) {}
    std::unique_ptr<T, GObjectUnref> ptr_;
};

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

struct GErrorFree {
    void operator()(GError* error) const {
        if (error) g_error_free(error);
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;


}  // namespace zarn::gtk
