// The demo dataset compiled into the client: put in place by `resetDemo`.
export * from './people';
export * from './memories';
export * from './sources';
export * from './agentKeys';
export * from './feeds';
export * from './pulls';
export * from './ask';
export * from './questions';
