// The lazy singleton of long-lived managers and dialogs: made on first use and never destroyed, so that it can be
// reached at any moment of start-up or exit. Derive from it, or call ChaSingleton<T>::singleton() directly; a class
// with a private constructor makes it a friend.
#pragma once

template <class T>
class ChaSingleton
{
public:
    static T* singleton()
    {
        if (!pSingleInstance)
            pSingleInstance = new T();
        return pSingleInstance;
    }

    // The instance if it has been made, else null.
    static T* existing() { return pSingleInstance; }

    ChaSingleton(const ChaSingleton&) = delete;
    ChaSingleton& operator=(const ChaSingleton&) = delete;

protected:
    ChaSingleton() = default;
    ~ChaSingleton() = default;

private:
    static inline T* pSingleInstance = nullptr;
};
