// CXi: keyboard and pad polling into the shared input words, once per frame.
#pragma once

class System;

class CXi {
public:
    virtual ~CXi() = default;
    void Init(System* system) { system_ = system; }
    // This frame's key array and direction and button bits.
    void Update();

private:
    System* system_ = nullptr;
};
