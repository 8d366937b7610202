// Read before the first line of every source of the game and the scene. These calls of the C library reach the
// device by themselves: files, the environment, chance, time and processes. The game and the scene go through
// engine/device/ instead, so that a seed, a date and a script repeat a run exactly. The rest of these headers stays
// open: formatting and printing (snprintf, fmt), the types, and the arithmetic of <chrono>.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

#define FILES "only the platform reaches the device: files come through engine/device/Files.h"
#define ENVIRONMENT "only the platform reaches the device: the platform reads the environment into the options"
#define CHANCE "only the platform reaches the device: chance comes from engine/device/Random.h"
#define TIME "only the platform reaches the device: time comes from the world's clock and engine/device/Calendar.h"
#define PROCESSES "only the platform reaches the device: it alone starts processes"

extern "C" decltype(::fopen) fopen __attribute__((unavailable(FILES)));
extern "C" decltype(::freopen) freopen __attribute__((unavailable(FILES)));
extern "C" decltype(::fdopen) fdopen __attribute__((unavailable(FILES)));
extern "C" decltype(::tmpfile) tmpfile __attribute__((unavailable(FILES)));
extern "C" decltype(::tmpnam) tmpnam __attribute__((unavailable(FILES)));
extern "C" decltype(::remove) remove __attribute__((unavailable(FILES)));
extern "C" decltype(::rename) rename __attribute__((unavailable(FILES)));

extern "C" decltype(::getenv) getenv __attribute__((unavailable(ENVIRONMENT)));
extern "C" decltype(::secure_getenv) secure_getenv __attribute__((unavailable(ENVIRONMENT)));
extern "C" decltype(::setenv) setenv __attribute__((unavailable(ENVIRONMENT)));
extern "C" decltype(::unsetenv) unsetenv __attribute__((unavailable(ENVIRONMENT)));
extern "C" decltype(::putenv) putenv __attribute__((unavailable(ENVIRONMENT)));
extern "C" decltype(::clearenv) clearenv __attribute__((unavailable(ENVIRONMENT)));

// The standard library names rand() in a template of <algorithm>, so it is refused where a call is compiled. Clang,
// which only reads these sources for the lint, takes that attribute on a first declaration alone.
#ifndef __clang__
extern "C" decltype(::rand) rand __attribute__((error(CHANCE)));
#endif
extern "C" decltype(::srand) srand __attribute__((unavailable(CHANCE)));
extern "C" decltype(::rand_r) rand_r __attribute__((unavailable(CHANCE)));
extern "C" decltype(::random) random __attribute__((unavailable(CHANCE)));
extern "C" decltype(::srandom) srandom __attribute__((unavailable(CHANCE)));
extern "C" decltype(::drand48) drand48 __attribute__((unavailable(CHANCE)));
extern "C" decltype(::lrand48) lrand48 __attribute__((unavailable(CHANCE)));
extern "C" decltype(::mrand48) mrand48 __attribute__((unavailable(CHANCE)));
extern "C" decltype(::srand48) srand48 __attribute__((unavailable(CHANCE)));

extern "C" decltype(::time) time __attribute__((unavailable(TIME)));
extern "C" decltype(::clock) clock __attribute__((unavailable(TIME)));
extern "C" decltype(::timespec_get) timespec_get __attribute__((unavailable(TIME)));
extern "C" decltype(::clock_gettime) clock_gettime __attribute__((unavailable(TIME)));

extern "C" decltype(::system) system __attribute__((unavailable(PROCESSES)));
extern "C" decltype(::popen) popen __attribute__((unavailable(PROCESSES)));

#undef FILES
#undef ENVIRONMENT
#undef CHANCE
#undef TIME
#undef PROCESSES
