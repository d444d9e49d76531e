// The benchmark page's hooks, from its own address ("?software&level=50"); the players' page
// loads no such script, so a link can never change a player's game. This page also hides
// IndexedDB from the game: it plays from memory, and nothing it does reaches a saved game.
window.brimbleBench = Object.fromEntries(new URLSearchParams(location.search));
Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});
