/** The one audio context, and the browser's permission to use it. */
class SoundGraph {
    /** `onBlocked(true)` says that sound is waiting for a gesture, and `onBlocked(false)` that it no longer is. */
    constructor(onBlocked) {
        this.onBlocked = onBlocked;
        this.context = new AudioContext({ latencyHint: 'balanced' });
        this.master = new SoundFader(this.context, this.context.destination);
        this.master.setGains(1, 1);
        /** The channels that are playing. */
        this.channels = new Set();
        /** Those of them that the browser has refused or paused, to be tried again at the next gesture. */
        this.refused = new Set();
        /** Media elements are used again, for some browsers allow sound element by element. */
        this.spareElements = [];

        this.hasRun = false;
        this.outputLost = false;
        this.blocked = false;
        this.firstGesture = null;
        this.lastGesture = -Infinity;
        for (const type of ['mousedown', 'pointerup', 'touchend', 'click', 'keydown'])
            window.addEventListener(type, () => this.gesture(), { capture: true });
        this.context.onstatechange = () => this.report();
        // Asked only once a song stands, the clock would not show that it had stood just before.
        this.heldUntil = -Infinity;
        const CLOCK_WATCH = 50;
        setInterval(() => this.watchClock(), CLOCK_WATCH);
        this.context.resume().catch(() => {});
        if (navigator.userActivation?.hasBeenActive) this.gesture();
        this.reportSoon();
    }

    get running() {
        const running = this.context.state === 'running';
        this.hasRun ||= running;
        return running;
    }

    /** The user has allowed sound and yet the context has never run: the machine has no output. */
    get deviceless() {
        const PATIENCE = 1500;
        return !this.running && !this.hasRun && this.firstGesture !== null &&
            performance.now() - this.firstGesture > PATIENCE;
    }

    /** The browser has failed to put out a song that it could decode: from now on songs play muted. */
    lostOutput() {
        if (this.outputLost) return;
        this.outputLost = true;
        console.warn('This browser cannot put out sound, so the songs play unheard.');
    }

    get ready() {
        return this.running || this.deviceless;
    }

    /**
     * It is running, but its clock stands still, as when the output is being changed, or stood a while ago: the media
     * elements that it plays may then stand for about as long again, as WebKit's first one does while it catches up.
     */
    get held() {
        return this.watchClock() || (this.running && performance.now() < this.heldUntil);
    }

    /** Notes when the running clock last moved, and says whether it has stood still for a while since. */
    watchClock() {
        // Measured in WebKit: the first element stands from about half a second after the clock moves again, and goes on
        // within two seconds of that, and within three and a half times as long as the clock stood.
        const HELD_AFTER = 100, HOLDS_FOR = 4, SHORTEST_HOLD = 2500, LONGEST_HOLD = 5000;
        const time = this.context.currentTime;
        const now = performance.now();
        if (!this.running) {
            this.lastMove = null;
            return false;
        }
        if (time !== this.lastMove?.time) {
            const stood = this.lastMove ? now - this.lastMove.seen : 0;
            const hold = Math.min(Math.max(HOLDS_FOR * stood, SHORTEST_HOLD), LONGEST_HOLD);
            if (stood > HELD_AFTER) this.heldUntil = now + hold;
            this.lastMove = { time, seen: now };
        }
        return now - this.lastMove.seen > HELD_AFTER;
    }

    /** Running, or about to because of the click that is being answered. */
    get waking() {
        const WAKING_TIME = 500;
        return this.running || performance.now() - this.lastGesture < WAKING_TIME;
    }

    gesture() {
        // Not every such event counts for the browser: Escape does not, nor the end of a scroll.
        if (navigator.userActivation?.hasBeenActive === false) return;
        this.lastGesture = performance.now();
        this.firstGesture ??= this.lastGesture;
        if (!this.running) this.context.resume().catch(() => {});
        for (const channel of [...this.refused]) channel.start();
        this.report();
    }

    /** A context that is allowed to run still takes a moment to begin, which is not worth telling the page. */
    reportSoon() {
        const GRACE = 600;
        this.timer = setTimeout(() => {
            this.timer = null;
            this.report();
        }, GRACE);
    }

    report() {
        const waitingForGesture = !this.waking && (this.hasRun || this.firstGesture === null);
        const blocked = waitingForGesture || this.refused.size > 0;
        if (blocked === this.blocked || this.timer) return;
        this.blocked = blocked;
        // Later, so that the page's code never runs inside the program's.
        Promise.resolve(blocked).then(this.onBlocked);
    }
}
