import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { deflateSync, inflateSync } from 'node:zlib';
import { built, DESKTOP, withPlayer } from './browser.js';

const ENGINE_CLASS = 'N6engine6EngineE';
const engine = inflateSync(readFileSync(built('web/site/api/engine/engine.dat')));

/** One letter of a text differs, so it would still load and run. */
function changedEngine() {
    const code = Buffer.from(engine);
    code[code.lastIndexOf('More Games')] ^= 0x20;
    assert.ok(WebAssembly.validate(code) && !code.equals(engine));
    return deflateSync(code);
}

test('the application does not contain the engine', () => {
    assert.ok(engine.includes(ENGINE_CLASS));
    assert.ok(!readFileSync(built('web/site/program.wasm')).includes(ENGINE_CLASS));
});

test("the program's script declares no wrapper of its C++ functions, which nothing calls", () => {
    assert.doesNotMatch(readFileSync(built('web/site/program.js'), 'utf8'), /Module\["asm"\]\["_Z/);
});

test('the engine calls its own functions within itself, not by way of the page', () => {
    const module = new WebAssembly.Module(engine);
    const functions = ({ kind }) => kind === 'function';
    const own = new Set(WebAssembly.Module.exports(module).filter(functions).map(({ name }) => name));
    const throughThePage = WebAssembly.Module.imports(module).filter((item) => functions(item) && own.has(item.name));
    assert.deepEqual(throughThePage.slice(0, 3), []);
});

test('the engine asks the page for the address of none of its own symbols', () => {
    const addresses = ({ module }) => module === 'GOT.mem' || module === 'GOT.func';
    const ownNamespace = ({ name }) => name.includes('N6engine');
    const asked = WebAssembly.Module.imports(new WebAssembly.Module(engine)).filter(addresses);
    assert.ok(asked.length > 0);
    assert.deepEqual(asked.filter(ownNamespace).slice(0, 3), []);
});

/** An older browser, or a page not served securely, lacks these: the engine is then unpacked in slices. */
function withoutBrowsersOwnUnpacking() {
    delete globalThis.DecompressionStream;
    Object.defineProperty(Crypto.prototype, 'subtle', { get: () => undefined });
}

const FAULTS = {
    missing: { status: 404 },
    changed: { body: changedEngine() },
    damaged: { body: readFileSync(built('web/site/api/engine/engine.dat')).subarray(0, -5) },
    bloated: { body: deflateSync(Buffer.alloc(33 << 20)) },
    'changed, unpacked in slices,': { body: changedEngine(), sliced: true },
};

test('the program is linked in on a turn after the one in which the browser instantiates it', () =>
    withPlayer(DESKTOP, async (player) => {
        await player.page.addInitScript(() => {
            const { instantiateStreaming } = WebAssembly;
            window.linkedIn = [];
            WebAssembly.instantiateStreaming = async (...values) => {
                const result = await instantiateStreaming(...values);
                // Cleared by the first task after the one in which it is instantiated.
                let instantiating = true;
                const channel = new MessageChannel();
                channel.port1.onmessage = () => (instantiating = false);
                channel.port2.postMessage(null);
                const { exports } = result.instance;
                Object.defineProperty(result.instance, 'exports', {
                    get: () => (linkedIn.push(instantiating ? 'in the same task' : 'later'), exports),
                });
                return result;
            };
        });
        await player.load();
        await player.see('btn_play');
        assert.deepEqual(await player.page.evaluate(() => [...new Set(linkedIn)]), ['later']);
        assert.deepEqual(player.errors, []);
    }));

test("the game starts on a turn after the one in which the page's scripts run", () =>
    withPlayer(DESKTOP, async (player) => {
        await player.page.addInitScript(() => {
            const { createElement, getElementById } = Document.prototype;
            let [scriptsRunning, scriptsRan] = [false, false];
            window.screenMade = [];
            // The page's script looks for the game's element as it runs; the task that follows clears this.
            Document.prototype.getElementById = function (...values) {
                if (!scriptsRan) {
                    [scriptsRunning, scriptsRan] = [true, true];
                    const channel = new MessageChannel();
                    channel.port1.onmessage = () => (scriptsRunning = false);
                    channel.port2.postMessage(null);
                }
                return getElementById.apply(this, values);
            };
            Document.prototype.createElement = function (name, ...values) {
                if (name === 'canvas') screenMade.push(scriptsRunning ? 'as the scripts run' : 'later');
                return createElement.call(this, name, ...values);
            };
        });
        await player.load();
        await player.see('btn_play');
        assert.equal(await player.page.evaluate(() => screenMade[0]), 'later');
        assert.deepEqual(player.errors, []);
    }));

test('an engine unpacked in slices still starts', () =>
    withPlayer(DESKTOP, async (player) => {
        await player.page.addInitScript(withoutBrowsersOwnUnpacking);
        await player.load();
        await player.page.evaluate(() => probe.logPortalErrors());
        await player.follow('btn_play', 'btn_preview');
        assert.ok(!player.log.includes('portal error 4'));
        assert.deepEqual(player.errors, []);
    }));

for (const [fault, { sliced, ...reply }] of Object.entries(FAULTS)) {
    test(`a ${fault} engine is error 4, is never run, and the game plays without it`, () =>
        withPlayer(DESKTOP, async (player) => {
            if (sliced) await player.page.addInitScript(withoutBrowsersOwnUnpacking);
            let request;
            await player.page.route(/engine\.dat/, (route) => (request = route));
            await player.load();
            await player.page.evaluate(() => {
                probe.logPortalErrors();
                program.loadWebAssemblyModule = () => console.error('a module was loaded');
            });
            await (await player.until(() => request)).fulfill(reply);

            await player.see('btn_preview');
            assert.ok(player.log.includes('portal error 4'));
            await player.beginEasyMode();
            await player.winLevel();
            assert.deepEqual(player.errors.filter((error) => !error.includes('404')), []);
        }));
}
