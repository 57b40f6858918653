#pragma once

namespace engine {

// Every set raises the switch's change event on the bus, also when nothing changed.

class EngineMusic {
public:
    static bool music() { return on_; }
    static void setMusic(bool on);

private:
    static inline bool on_ = false;
};

class EngineSound {
public:
    static bool sound() { return on_; }
    static void setSound(bool on);

private:
    static inline bool on_ = false;
};

}  // namespace engine
