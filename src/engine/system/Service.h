#pragma once

#include <cassert>

namespace qel {

class ServiceBase {
public:
    ServiceBase() = default;
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;
    virtual ~ServiceBase() = default;
};

/// Something that the running engine owns one of. It outlives every object and asset.
template <class T>
class Service : public ServiceBase {
public:
    static T& Get()
    {
        assert(_running && "This service is not part of a running engine");
        return static_cast<T&>(*_running);
    }

    /// For the services that an engine may run without.
    static T* Find() { return static_cast<T*>(_running); }

protected:
    Service() { _running = this; }
    ~Service() override { _running = nullptr; }

private:
    static inline Service* _running = nullptr;
};

}
