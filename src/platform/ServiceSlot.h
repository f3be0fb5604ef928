// ServiceSlot: the one installed implementation of a replaceable service, with a fallback.
#pragma once

#include <memory>
#include <utility>

// The program installs the real implementation at start, tests install their own;
// until then, and whenever null is installed, the fallback serves.
template <typename Service, typename Fallback> class ServiceSlot
{
public:
    // Installs the implementation; returns the previous one.
    static std::unique_ptr<Service> install(std::unique_ptr<Service> service)
    {
        if (!service)
            service = std::make_unique<Fallback>();
        std::swap(slot(), service);
        return service;
    }

    static Service &current() { return *slot(); }

private:
    static std::unique_ptr<Service> &slot()
    {
        static std::unique_ptr<Service> installed = std::make_unique<Fallback>();
        return installed;
    }
};
