# The typical road of the tax edition: a year of sales and purchases at the standard rate (10) and the
# reduced rate (8), expenses, a tool bought on credit and depreciated, the owner's drawings and
# contributions, closing stock. The income statement shows every split line net of tax; the balance
# sheet shows the tool net of tax, gathers the tax in 仮払消費税 and 仮受消費税, carries line 43 into
# right-hand row 24, and balances. Both print, without the hidden class columns.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command1
show forms
click Form30.Command1
show Form30.MSFlexGrid1
select Form30.List1 100,000
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
answer printer ok
click Form30.Command3
show printout
click Form30.Command2
show forms
click Form31.Command1
show Form31.MSFlexGrid1
answer printer ok
click Form31.Command3
show printout
click Form31.Command2
show forms
show messages
