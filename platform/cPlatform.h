#pragma once
// The services the app runs on, handed in from outside so that tests can run the whole app on
// in-memory stores, in-memory files and a fixed seed.

class iClock;
class iFileReader;
class iRandom;
class iStoreService;

struct cPlatform {
    iStoreService& stores;
    iFileReader& files;
    iRandom& random;
    iClock& clock;
};
