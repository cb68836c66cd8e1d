#pragma once
// The program's screen families: each registers its entries in the screen
// registry here, one call per family, when the program starts (AppSession is
// given this routine). It sits above every layer, so any family's folder may
// be named here.

namespace zelq {

class ScreenRegistry;

void RegisterScreens(ScreenRegistry& registry);

}  // namespace zelq
