#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmorian {

/// A first-in, first-out recycling queue for values of any kind; use `Ref<X>` for scene objects.
/// Objects that are handed out are not tracked.
template <class T>
class GenericPool {
public:
    using CreateObjectDelegate = std::function<T()>;
    using FreeObjectDelegate = std::function<void(T&)>;
    using DisposeObjectDelegate = std::function<void(T&)>;

    /// Throws std::invalid_argument without `create`; the other two are optional.
    explicit GenericPool(CreateObjectDelegate create, FreeObjectDelegate free = {}, DisposeObjectDelegate dispose = {})
        : m_create(std::move(create)), m_free(std::move(free)), m_dispose(std::move(dispose)) {
        if (!m_create) throw std::invalid_argument("create");
    }

    /// The number of objects waiting to be reused.
    int Count() const { return int(m_pool.size()); }

    T GetObject() {
        if (m_pool.empty()) return m_create();
        T object = std::move(m_pool.front());
        m_pool.erase(m_pool.begin());
        return object;
    }

    void FreeObject(T object) {
        if (m_free) m_free(object);
        m_pool.push_back(std::move(object));
    }

    /// Disposes of the waiting objects. The pool stays usable.
    void Dispose() {
        for (T& object : std::exchange(m_pool, {}))
            if (m_dispose) m_dispose(object);
    }

private:
    std::vector<T> m_pool;  // short, and unlike a deque it never allocates once it has grown
    CreateObjectDelegate m_create;
    FreeObjectDelegate m_free;
    DisposeObjectDelegate m_dispose;
};

}
