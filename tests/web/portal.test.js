import assert from 'node:assert/strict';
import test from 'node:test';
import { DESKTOP, withPlayer } from './browser.js';

const NICKNAME = 'Ёжик 7';
const PASSWORD = 'acorns and ferns';

test('a player joins, signs in by typing and submits a score, and the page shares the session', () =>
    withPlayer({ ...DESKTOP, permissions: ['clipboard-read', 'clipboard-write'] }, async (player) => {
        const { page } = player;
        const session = () => page.evaluate(() => Profile.getSessionID());
        const tellGame = (id) => page.evaluate((id) => document.getElementById('game').changeSessionID(id), id);
        await page.request.post('/join', { form: { nickname: NICKNAME, password: PASSWORD } });

        await player.open();
        await player.beginEasyMode();
        while (await player.find('tf_diff')) await player.winLevel();
        await player.follow('btn_submit', 'txt_score_value');
        const score = (await player.find('txt_score_value')).text;
        await player.follow('btn_submit', 'f_nickname');

        await player.tap('f_nickname');
        await page.keyboard.type(`${NICKNAME}x`);
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Tab');
        await page.evaluate((text) => navigator.clipboard.writeText(text), PASSWORD);
        await page.waitForSelector('input[type=password]:focus', { state: 'attached' });
        await page.keyboard.press('Control+V');
        await player.screenshot('login');
        await page.keyboard.press('Enter');

        await player.see('btn_view_full_score');
        await player.see(new RegExp(NICKNAME));
        await player.see(new RegExp(`^${score}$`));
        await player.screenshot('leader-board');
        const signedIn = await session();
        assert.notEqual(signedIn, '-1');

        await page.evaluate(() => localStorage.clear());
        await player.open();
        assert.equal(await session(), '-1');
        await player.see('btn_login');
        await tellGame(signedIn);
        await player.see(new RegExp(NICKNAME));
        assert.deepEqual(player.errors, []);
    }));

test('a page on another domain gets no callbacks, and its query cannot name a gateway', () =>
    withPlayer(DESKTOP, async (player, address) => {
        const hosts = new Set();
        player.page.on('request', (request) => hosts.add(new URL(request.url()).hostname));
        await player.open(`${address.replace('127.0.0.1', 'stranger.example')}/?language=ru&gateway=${address}/gateway`);
        await player.see(/[а-я]{4}/);
        assert.equal(await player.page.evaluate(() => typeof document.getElementById('game').changeSessionID), 'undefined');
        assert.ok(!hosts.has('127.0.0.1'));
    }));
