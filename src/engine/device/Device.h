#pragma once

namespace engine {

class Analytics;
class Audio;
class Browser;
class Calendar;
class Files;
class Keyboard;
class Preferences;
class Random;
class Typeface;
class Vibration;
class Web;

/// Everything outside the program that a scene may use. It outlives the world.
struct Device {
    Files& files;
    Preferences& preferences;
    Calendar& calendar;
    Random& random;
    Audio& audio;
    Web& web;
    Typeface& typeface;
    Keyboard& keyboard;
    Browser& browser;
    Vibration& vibration;
    Analytics& analytics;
};

} // namespace engine
