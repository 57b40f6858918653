// The page in Firefox, whose WebAssembly and canvas are not Chromium's: the engine as it is packed, the program's
// script as it is trimmed, and a level played through to the next.
import assert from 'node:assert/strict';
import test from 'node:test';
import { DESKTOP, FIREFOX, withPlayer } from './browser.js';

test('Firefox starts the engine and plays a level through to the next', () =>
    withPlayer(
        DESKTOP,
        async (player) => {
            await player.open();
            // The engine announces its version as it starts.
            assert.ok(player.log.some((line) => /^ENGINE \d/.test(line)));
            await player.beginEasyMode();
            await player.winLevel();
            assert.equal((await player.see('tf_level')).text, '2');
            assert.deepEqual(player.errors, []);
        },
        undefined,
        FIREFOX,
    ));
