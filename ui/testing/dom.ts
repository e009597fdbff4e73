// A page for view tests that run in Node: happy-dom's window installed as the global one. Svelte
// resolves to its client build only in Node under this project's vitest set-up, so view tests keep
// the Node environment and bring their own DOM. Import this first.
//
// The WebAssembly core is instantiated before the page exists: its glue takes a different, failing
// road when it finds a window. Vitest runs a test file's imports one after the other, so the view
// modules imported after this one find the page in place.

import { GlobalRegistrator } from '@happy-dom/global-registrator';

await import('$runtime/game/testing/kit');
if (!GlobalRegistrator.isRegistered) GlobalRegistrator.register({ url: 'http://localhost/', width: 1600, height: 900 });

// happy-dom makes every animation's `finished` promise up front and rejects it when the animation
// is cancelled, which Svelte does to an intro cut short by an outro; a browser only reports such a
// rejection to code that asked for the promise, so here nobody's unasked-for promise is reported.
const animate = Element.prototype.animate;
Element.prototype.animate = function (this: Element, ...args: Parameters<Element['animate']>) {
  const animation = animate.apply(this, args);
  const cancel = animation.cancel.bind(animation);
  animation.cancel = () => {
    animation.finished.catch(() => {});
    cancel();
  };
  return animation;
};
