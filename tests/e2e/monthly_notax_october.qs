# The eight-entry example of the monthly income statement, October to December, and the month-end
# balance sheets that take over its line 43. The registry opens cash and capital at 1,000,000 each,
# so every month's balance sheet balances.
# - October (bound 1032): sales 500,000 (110), purchases 200,000 (1015), communication 12,000 (1031)
#   less a refund of 2,000 (301), a reversal of 30,000 (1005), family salary 50,000 (1010) and a
#   provision of 8,000 (1020); the communication cost of 3,000 dated 1101 waits for November.
# - Each month writes only its own carrier; the prompt names the month computed last.
# - Pressing October after December replaces the statement; December's carrier stays.
# - Both screens print their grid under their own titles.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command2
click Form5.Command10
show Form5.MSFlexGrid1
show Form5.Label4
show Form12.Label11
show Form12.Label14
echo -- November: line 12 takes the entry of 1101
click Form5.Command11
show Form5.MSFlexGrid1(12,2)
show Form5.MSFlexGrid1(32,2)
show Form5.MSFlexGrid1(33,2)
show Form5.MSFlexGrid1(43,2)
show Form5.Label4
show Form12.Label11
show Form12.Label12
show Form12.Label14
echo -- December, then October again
click Form5.Command12
show Form12.Label13
click Form5.Command10
show Form5.MSFlexGrid1(43,2)
show Form12.Label11
show Form12.Label12
show Form12.Label13
show Form12.Label14
echo -- the balance sheets of October and November
click Form5.Command14
show forms
click Form12.Command11
show Form12.MSFlexGrid1
click Form12.Command12
show Form12.MSFlexGrid1(1,2)
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(24,5)
show Form12.MSFlexGrid1(25,5)
echo -- pressing a month twice gives the same texts
click Form12.Command12
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
echo -- printing the balance sheet; a cancelled dialog prints nothing
answer printer ok
click Form12.Command14
show printout
answer printer cancel
click Form12.Command14
show printout
echo -- the back button reloads both layouts; December's statement printed
click Form12.Command15
show Form12.Label13
click Form5.Command12
answer printer ok
click Form5.Command15
show printout
show messages
