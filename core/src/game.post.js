// Game: the page's handle on one play session. Appended to the module's glue, so `Module` is the
// module being made; the embind class GameCore exists once the runtime is up, which is before the
// factory's promise resolves and so before anyone can construct a Game.
//
// GameCore answers a fault as text starting with "!" (see binding.cpp); here it becomes the Error
// the page catches, with exactly the fault's message.

function velmoraAnswer(text) {
  if (text.charCodeAt(0) === 33) throw new Error(text.slice(1));
  return text;
}

class Game {
  constructor(caseJson) {
    const core = new Module['GameCore']();
    const fault = core.load(caseJson);
    if (fault !== '') {
      core.delete();
      velmoraAnswer(fault);
    }
    this.core = core;
  }

  apply(commandJson) {
    return velmoraAnswer(this.core.apply(commandJson));
  }

  start() {
    return velmoraAnswer(this.core.start());
  }

  state() {
    return velmoraAnswer(this.core.state());
  }

  setState(stateJson) {
    velmoraAnswer(this.core.setState(stateJson));
  }

  query(name, argsJson) {
    return velmoraAnswer(this.core.query(name, argsJson === undefined ? '' : argsJson));
  }

  hitTest(x, y) {
    return velmoraAnswer(this.core.hitTest(x, y));
  }

  // Frees the session's memory in the module; the Game is unusable afterwards.
  delete() {
    this.core.delete();
    this.core = null;
  }
}

Module['Game'] = Game;
