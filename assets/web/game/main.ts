// The game page's entry; everything lives in the runtime's boot module.
import '$runtime/boot/main';
